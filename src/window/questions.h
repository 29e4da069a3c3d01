// How a command asks the student a question with the answers "Ja" and "Nein".
// The Qt window answers with a message box; tests with a fixed answer.
#pragma once

#include <string_view>

namespace tessaro {

class Questions {
  public:
    virtual ~Questions() = default;
    virtual bool askYesNo(std::u16string_view question) = 0;  // true: "Ja"
};

// Answers every question with "Nein", which changes nothing; the state's choice until a window
// or test sets one.
class DecliningQuestions : public Questions {
  public:
    bool askYesNo(std::u16string_view) override { return false; }
};

}  // namespace tessaro
