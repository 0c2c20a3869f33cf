#pragma once

/// Keeps the input bindings' overrides across runs under the preference "rebinds".
/// So far only what the scene manager reaches; its own behaviour is still to come.
class MOTA_RebindSaveLoad {
  public:
    static void Save() {}
    static void Load() {}
};
