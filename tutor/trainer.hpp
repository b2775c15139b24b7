// The Typing Trainer: its menus, lesson flows, graduation and reports.
#pragma once
#include "tutor/tutor_run.hpp"

namespace vk::tutor {

// What a key did to a trainer menu: stay in its key loop, draw the menu anew, or leave.
enum class MenuStep { NextKey, Redraw, Leave };

TutorScreen trainerMenu(Tutor& t);
TutorScreen categoryMenu(Tutor& t, bool afterLoad);
TutorScreen runLessonFlow(Tutor& t);
TutorScreen showGraduation(Tutor& t);
void showStatusReport(Tutor& t);
void showCategoryReport(Tutor& t);

}  // namespace vk::tutor
