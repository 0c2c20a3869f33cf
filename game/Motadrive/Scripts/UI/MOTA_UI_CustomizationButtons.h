#pragma once
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"

#include "Motadrive/Scripts/UI/MOTA_UIComponent.h"

namespace engine {
class Material;
class TextBase;
}  // namespace engine

class MOTA_Customizer;

/// The customisation panel's buttons. Each acts on the scene manager's player vehicle through
/// its customizer and the manager of its kind, and does nothing while any of them is missing.
/// Their click methods are bound to buttons in the scene.

/// The customizer of the scene's player vehicle; none without vehicle or customizer.
MOTA_Customizer* MOTA_PlayerCustomizer();

class MOTA_UI_Color : public MOTA_UIComponent {
  public:
    enum class PickedColor { Orange = 0, Red, Green, Blue, Black, White, Cyan, Magenta, Pink };

    PickedColor _pickedColor = PickedColor::Red;

    /// Orange carries alpha 1.5; a value outside the list gives (0, 0, 0, 0).
    static engine::Color ColorOf(PickedColor picked);
    void OnClick();
};

class MOTA_UI_Spoiler : public MOTA_UIComponent {
  public:
    int index = -1;
    void OnClick();
};

class MOTA_UI_Siren : public MOTA_UIComponent {
  public:
    int index = -1;
    void Upgrade();
};

class MOTA_UI_Decal : public MOTA_UIComponent {
  public:
    int location = 0;  ///< 0 front, 1 back, 2 left, 3 right
    std::shared_ptr<engine::Material> material;
    void SetLocation(int _location) { location = _location; }
    void Upgrade();
};

/// Retargets every decal button of the scene to its own place.
class MOTA_UI_DecalSetLocation : public MOTA_UIComponent {
  public:
    int location = 0;
    void SetLocation(int _location) { location = _location; }
    void Upgrade();
};

class MOTA_UI_Neon : public MOTA_UIComponent {
  public:
    std::shared_ptr<engine::Material> material;
    void Upgrade();
};

class MOTA_UI_Wheel : public MOTA_UIComponent {
  public:
    int wheelIndex = -1;
    void OnClick();
};

/// Raises one performance level and shows it.
class MOTA_UI_Upgrade : public MOTA_UIComponent {
  public:
    enum class UpgradeClass { Engine = 0, Handling = 1, Brake = 2, Speed = 3 };

    UpgradeClass upgradeClass = UpgradeClass::Engine;
    engine::Ref<engine::TextBase> levelText;

    void OnEnable() override;
    void OnClick();

  private:
    void ShowLevel();
};

class MOTA_UI_DeleteCustomization : public MOTA_UIComponent {
  public:
    void OnClick();
};
