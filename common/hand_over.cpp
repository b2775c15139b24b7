#include "common/hand_over.hpp"

namespace vk {

Program handBackToTutor(Runtime& rt) {
    rt.color(15, 0);
    rt.cls();
    rt.printAt(1, 1, "Main Menu");
    return Program::Tutor;
}

}  // namespace vk
