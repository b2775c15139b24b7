// Name entry, the history file HIST.TT, Erase history and START.TT.
#pragma once
#include <string>

#include "tutor/tutor_run.hpp"

namespace vk::tutor {

// The longest name the entry field takes and the history file keeps.
constexpr size_t kMaxNameLength = 20;

void enterName(Tutor& t);
void loadHistory(Tutor& t);
void saveHistory(Tutor& t);
TutorScreen eraseHistory(Tutor& t);
void loadStartFile(Tutor& t);

// The file text of a history as Exit writes it, and of a fresh history.
std::string historyText(const SharedState& s);
std::string freshHistoryText();

}  // namespace vk::tutor
