#pragma once

/// Keeps the input bindings' overrides across runs, as one JSON text under the preference
/// "rebinds".
class MOTA_RebindSaveLoad {
  public:
    /// Writes the overrides of the shared input actions.
    static void Save();
    /// Applies the stored overrides in place of the present ones; an absent or empty text
    /// leaves the present ones as they are.
    static void Load();
};
