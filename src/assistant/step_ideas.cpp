/*
 * Maps each Idea to the fixed German sentence, in Windows-1252, that explains a step to the
 * student; stepsOf copies the text into the ProofStep of each kept line. The switch has one case
 * per enumerator of Idea, and every case returns its literal directly.
 */
#include "assistant/step_ideas.h"

#include "text/windows1252_literal.h"

namespace tessaro::assistant {

// Each sentence names the rules the step leads to, in the order the search applies them.
const std::string& ideaText(Idea idea) {
    switch (idea) {
        // Tells to assume the antecedent, derive the consequent, and let SE give the conditional.
        case Idea::AssumeAntecedent:
            return "Nimm das Antezedens an und leite das Sukzedens her; dann liefert SE die "
                   "Subjunktion."_w1252;
        // For a biconditional: first the left-to-right conditional by assumption and SE, then the
        // other direction, the two joined by BE.
        case Idea::AssumeFirstDirection:
            return "Eine Bisubjunktion hat zwei Richtungen: Beweise erst die Subjunktion von links "
                   "nach rechts (nimm die linke Seite an, SE), dann die von rechts nach links; BE "
                   "verbindet beide zur Bisubjunktion."_w1252;
        // AssumeToRefute and AssumeOpposite differ in the closing rules: NE alone for a negated
        // goal, NE followed by NB for the indirect proof.
        case Idea::AssumeToRefute:
            return "Nimm die Formel an, deren Negation du beweisen willst, und leite einen "
                   "Widerspruch her; dann liefert NE die Negation."_w1252;
        case Idea::AssumeOpposite:
            return "Nimm das Gegenteil des Ziels an; führt das zu einem Widerspruch, liefern NE "
                   "und NB das Ziel."_w1252;
        // The assumed disjunct leads to the goal, and the conditional from SE is what AB needs.
        case Idea::AssumeCase:
            return "Fallunterscheidung: Nimm ein Adjunkt an und leite das Ziel her; SE liefert die "
                   "Subjunktion, die AB braucht."_w1252;
        // The replacement assumption: a new parameter satisfies the existential, and what follows
        // without it is kept by PB.
        case Idea::AssumeReplacement:
            return "Ersatzannahme: Nimm an, ein neuer Parameter erfülle die "
                   "Partikularquantifikation; "
                   "was ohne ihn daraus folgt, liefert PB."_w1252;
        // The detour for PE with a closed term runs NE, UE and UB in that order after the
        // assumption.
        case Idea::AssumeWitnessToRefute:
            return "Umweg für PE mit einem geschlossenen Term: Nimm an, ein neuer Parameter "
                   "erfülle die Formel; der Widerspruch zur Annahme liefert mit NE seine Negation, "
                   "UE die Allquantifikation der Negation und UB ihre Instanz für den Term."_w1252;
        // One truth-table case: the sentence letter is assumed true and refuted, so NE gives its
        // negation for the other case.
        case Idea::AssumeLetter:
            return "Fallunterscheidung nach der Wahrheitstafel: Nimm an, der Satzbuchstabe sei "
                   "wahr, und leite einen Widerspruch her; NE liefert dann seine Negation für den "
                   "anderen Fall."_w1252;
        // Each W sentence says why the repetition is needed: to put the existential right before
        // the replacement assumption, to end a section or hold its contradiction, or to repeat the
        // statement outside every assumption.
        case Idea::RepeatQuantification:
            return "Wiederhole die Partikularquantifikation, damit die Ersatzannahme unmittelbar "
                   "auf "
                   "sie folgt."_w1252;
        case Idea::RepeatIntoSection:
            return "Wiederhole die Formel mit W im laufenden Annahmeabschnitt, damit der Abschnitt "
                   "mit ihr endet oder der Widerspruch in ihm steht."_w1252;
        case Idea::RepeatGoal:
            return "Wiederhole die gewonnene Behauptung ohne offene Annahme; damit ist der Beweis "
                   "vollständig."_w1252;
        // SE here closes an assumption the student opened, so the proof can go on without it.
        case Idea::CloseOpenAssumption:
            return "SE schließt die offene Annahme, damit der Beweis ohne sie weitergehen kann."_w1252;
        case Idea::SE:
            return "SE schließt die Annahme und liefert die Subjunktion aus dem Antezedens und der "
                   "zuletzt gewonnenen Formel."_w1252;
        case Idea::NE:
            return "Die Annahme hat zu einem Widerspruch geführt; NE schließt sie und liefert ihre "
                   "Negation."_w1252;
        // From NB on, each rule case says in one sentence what has been gained and what the rule
        // yields.
        case Idea::NB: return "NB streicht die doppelte Negation."_w1252;
        case Idea::KB: return "KB nimmt das benötigte Konjunkt aus der Konjunktion."_w1252;
        case Idea::KE:
            return "Beide Konjunkte sind gewonnen; KE verbindet sie zur Konjunktion."_w1252;
        case Idea::SB:
            return "Das Antezedens ist gewonnen; SB liefert das Sukzedens der Subjunktion."_w1252;
        case Idea::BB:
            return "Eine Seite der Bisubjunktion ist gewonnen; BB liefert die andere."_w1252;
        case Idea::BE:
            return "Beide Subjunktionen sind bewiesen; BE verbindet sie zur Bisubjunktion."_w1252;
        case Idea::AE: return "Ein Adjunkt ist gewonnen; AE liefert die Adjunktion."_w1252;
        case Idea::AB:
            return "Aus jedem der beiden Adjunkte folgt das Ziel; AB liefert es aus der "
                   "Adjunktion."_w1252;
        case Idea::UB:
            return "UB setzt einen passenden Term für die allquantifizierte Variable ein."_w1252;
        case Idea::UE:
            return "Die Formel gilt für einen Parameter, über den keine verfügbare Annahme etwas "
                   "sagt; UE verallgemeinert sie."_w1252;
        case Idea::PE:
            return "Die Formel gilt für einen Parameter; PE liefert die "
                   "Partikularquantifikation."_w1252;
        case Idea::PB:
            return "Das Ergebnis enthält den Parameter der Ersatzannahme nicht; PB schließt sie "
                   "und "
                   "behält es."_w1252;
        case Idea::IE:
            return "Jeder Term ist mit sich selbst identisch; IE liefert die Identität."_w1252;
        case Idea::IB:
            return "IB ersetzt mit Hilfe der Identität Vorkommen eines Terms durch den "
                   "anderen."_w1252;
    }
    // Reached only for a value outside the enumerators; it gives the IB sentence.
    return "IB ersetzt mit Hilfe der Identität Vorkommen eines Terms durch den anderen."_w1252;
}

}  // namespace tessaro::assistant
