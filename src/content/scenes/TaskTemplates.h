// The seven free-roam task panels "task1" … "task7", as templates for GenerateTasks.
#pragma once

namespace prowl {

/// The tag every task panel carries, whichever task it is.
inline constexpr const char* TaskPanelTag = "taskPanel";

/// Each panel: the task behaviour on a rounded card; its first child "Goal" (the goal's
/// wording) holds "Progress", which holds "Timer"; "TaskFinished" (a check mark, hidden
/// until the task is done) and "finsishText2" (the reward) lie below the card.
void RegisterTaskTemplates();

}  // namespace prowl
