// Why the assistant takes a step: one kind per step it can take, and the German sentence
// that says the idea of the step.
#pragma once

#include <string>

namespace tessaro::assistant {

enum class Idea {
    AssumeAntecedent,       // Sei, opened for SE
    AssumeFirstDirection,   // Sei, opened for SE: the first of the two directions BE joins
    AssumeToRefute,         // Wäre, opened for NE
    AssumeOpposite,         // Wäre, the negation of the goal (indirect proof)
    AssumeCase,             // Sei, one Adjunkt of a case distinction
    AssumeReplacement,      // Sei, the Ersatzannahme for PB
    AssumeWitnessToRefute,  // Wäre, an instance with a fresh parameter, on the way to UE
    AssumeLetter,           // Wäre, a sentence letter true: one case of the truth table
    RepeatQuantification,   // W, so that the Ersatzannahme follows the quantification
    RepeatIntoSection,      // W, a formula brought into the section of an assumption
    RepeatGoal,             // W, the statement repeated with no assumption open
    CloseOpenAssumption,    // SE, an assumption of the student closed as it stands
    SE,
    NE,
    NB,
    KB,
    KE,
    SB,
    BB,
    BE,
    AE,
    AB,
    UB,
    UE,
    PE,
    PB,
    IE,
    IB,
};

const std::string& ideaText(Idea idea);  // Windows-1252

}  // namespace tessaro::assistant
