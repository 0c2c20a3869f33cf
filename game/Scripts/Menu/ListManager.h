#pragma once
#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "_Template/Scripts/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/data/Prefab.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

class LevelSelectionManager;
class ListItem;

enum class LISTDIRECTION : int { HORIZONTAL = 0, VERTICAL = 1 };

/// The level selection's scrolling list. It makes only as many item objects as the window shows
/// plus a buffer and moves and refills them as the list scrolls: slot k always holds the entry
/// whose index mod the pool size is k, so only the items that leave the window move.
class ListManager : public engine::Behaviour {
  public:
    static engine::Ref<ListManager> Instance;

    engine::Ref<DataManager> dataManager;
    engine::Ref<engine::RectTransform> Container;
    engine::Ref<engine::Mask> Mask;
    engine::Ref<engine::RectTransform>
        ItemTemplate;  ///< sized like the items; hidden after a build
    /// Builds one item; the copies of the template are made from it.
    std::shared_ptr<engine::Prefab> itemPrefab;
    engine::Ref<engine::Scrollbar> scrollbar;
    int Num = 1;
    float Spacing = 0.0f;      ///< px between two items
    float offsetSpace = 0.0f;  ///< item lengths from the container's leading edge to entry 0
    LISTDIRECTION Direction = LISTDIRECTION::HORIZONTAL;
    std::vector<engine::Ref<ListItem>> listItems;
    bool Optimize = true;
    engine::Ref<engine::RectTransform> maskRT;
    int numVisible = 0;
    int numBuffer = 1;
    float containerHalfSize = 0.0f;  ///< px
    float slotSize = 0.0f;           ///< px
    /// Per pooled rectangle's instance id: [0] the entry it shows, [1] the entry it was made for.
    std::unordered_map<int, std::array<int, 2>> itemDict;
    std::vector<engine::Ref<engine::RectTransform>> listItemRect;
    int numItems = 0;
    engine::Vector3 startPos;
    engine::Vector3 offsetVec;
    engine::Ref<LevelSelectionManager> levelSelection;
    /// The profile's open level and selected level, read once per build and per scroll step
    /// so refilling the pool does not query the store for every item.
    int openLevel = 0;
    int selectedLevel = 0;

    static constexpr float kScrollBarDelay = 0.2f;  ///< s after the build
    static constexpr float kScrollNudge = 0.02f;    ///< of the bar, past the selected level

    void Awake() override;
    void OnEnable() override;

    void ReorderItemsByPos(float normPos);
    void moveItemByIndex(engine::RectTransform* item, int index);
    void SetScrollBar();
    void Reset();
    /// Reads the profile's open and selected level again.
    void ReadProfile();

  private:
    void Build();
    float AlongList(engine::Vector2 size) const;
};
