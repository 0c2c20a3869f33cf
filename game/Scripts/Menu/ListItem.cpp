/*
 * Drives one entry of the level list: UpdateContent binds it to a level index and redraws it, and
 * SelectLevel stores a tapped level and moves on. Indices count from 0, while the label shows them
 * from 1. The list's cached numbers are preferred for drawing, with the profile as a fallback.
 */
#include "Scripts/Menu/ListItem.h"

#include <string>

#include "Scripts/Menu/ListManager.h"
#include "_Template/Scripts/LevelSelectionManager.h"
#include "engine/core/Debug.h"

engine::Ref<ListItem> ListItem::Instance;

void ListItem::Awake() {
    // Each entry overwrites this on waking, so it holds the one that woke last.
    Instance = this;
    dataManager = DataManager::Instance();
    highlightTween = gameObject()->GetComponent<engine::TweenAnimation>();
}

bool ListItem::IsLocked(int index) const {
    const DataManager* profile = dataManager.get();
    // The unlocked number is itself an open index: with 3 stored, index 3 can be played and index
    // 4 is locked. Without a profile everything is locked.
    return !profile || profile->UnlockedLevels() < index;
}

void ListItem::PlayHighlight(bool play) {
    engine::TweenAnimation* tween = highlightTween.get();
    if (!tween) return;
    if (play)
        tween->Play();
    else
        tween->Rewind();
}

void ListItem::UpdateContent(int index) {
    entryIndex = index;
    if (levelNumber) levelNumber->SetText(std::to_string(index + 1));
    if (btn) btn->gameObject()->name = std::to_string(index);
    const ListManager* list = ListManager::Instance.get();
    const DataManager* profile = dataManager.get();
    // The fallback of -1 lies below every valid index, so with neither list nor profile even level
    // 0 is drawn as locked.
    const int open = list ? list->openLevel : profile ? profile->UnlockedLevels() : -1;
    const int selected = list ? list->selectedLevel : profile ? profile->SelectedLevel() : -1;
    const bool locked = open < index;
    if (lockImage) lockImage->SetActive(locked);
    PlayHighlight(!locked && index == selected);
    // Entries past the list's Num are hidden; with a Num of 10, index 9 is the last one shown.
    gameObject()->SetActive(list && index < list->Num);
}

void ListItem::SelectLevel() {
    DataManager* profile = dataManager.get();
    if (!profile) {
        engine::Debug::LogError("ListItem: no DataManager; the level is not stored");
        return;
    }
    const int index = entryIndex;
    if (IsLocked(index)) {
        engine::Debug::Log("ListItem: level " + std::to_string(index + 1) + " is locked");
        return;
    }
    profile->SetSelectedLevel(index);
    if (ListManager* list = ListManager::Instance.get()) {
        // The list rereads the profile after the new selection is stored, because UpdateContent
        // below compares the index with the list's copy.
        list->ReadProfile();
        // All highlights are rewound first, so the previously selected entry does not keep playing
        // beside the new one.
        for (const auto& item : list->listItems)
            if (item) item->PlayHighlight(false);
    }
    UpdateContent(index);
    if (LevelSelectionManager* screen = LevelSelectionManager::Instance.get())
        screen->NextPanel();
    else
        engine::Debug::LogError(
            "ListItem: no LevelSelectionManager; the level list cannot lead on");
}

void ListItem::ActivateBtn() {
    if (btn) btn->SetInteractable(true);
}
