#pragma once
// Appropriation of a stock corporation's net income: legal reserve, other
// revenue reserves, balance-sheet profit, dividend, carry-forward, and the
// dissolution of reserves for a dividend above the balance-sheet profit.
// Plain computation; the form reads its fields into AgState, calls, and
// puts the texts on screen.
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

enum class AgField { AG1, AG2, AG3, AG4, AG5, AG6, AG7, AG8, AG9, AG10, Nennwert, Stueck };

struct AgState {
    // Inputs.
    bool ParValueShares = false;  // "Nennwertaktien" (else "Stückaktien")
    bool DividendGiven = true;    // "bekannt" (else "zu berechnen")
    double GK = 0;                // share capital
    double RL = 0;                // legal reserve
    double JU = 0;                // net income
    double V = 0;                 // carry-forward, negative = loss carried forward
    double p5 = 0;                // % of the base into other reserves, § 58 (2)
    double p6 = 0;                // given dividend rate in %
    double HV = 0;                // general meeting's allocation, § 58 (3)
    double KR = 0;                // capital reserve
    double GR = 0;                // other revenue reserves
    double p10 = 0;               // statutory rate, 0 or at least 50
    double ParValue = 0;
    std::int64_t Shares = 0;  // entered for "Stückaktien", computed otherwise
    // Results.
    double LA = 0;   // allocation to the legal reserve
    double OA = 0;   // allocation to other revenue reserves
    double HVA = 0;  // the general meeting's allocation made (none from a loss)
    double BG = 0;   // balance-sheet profit before any withdrawal from reserves
    double BGR = 0;  // balance-sheet profit a computed dividend rate is taken from
    double Dividend = 0;
    std::int64_t DividendRate = 0;
    void Reset() { *this = AgState{}; }
};

inline const QString AgInputErrorMessage = QStringLiteral("Fehler bei der Eingabe");
// Asked by the evaluation when an opened file left the choice open.
inline const QString AgChooseShareKindMessage =
    QStringLiteral("Bitte wählen Sie die Art der Aktien!");
inline const QString AgChooseDividendMessage =
    QStringLiteral("Bitte wählen Sie, ob die Dividende bekannt oder zu berechnen ist!");

// Reads a field's text: blank counts as 0; whole numbers only for the
// number of shares and the par-value field. Nothing means the text does
// not convert (show AgInputErrorMessage, focus back on the field).
std::optional<double> ReadAgField(const QString& text, AgField field);

// A read figure its field cannot hold, with the message to show: capital,
// reserves, the general meeting's allocation, the dividend rate, the par
// value and the number of shares are never negative, and the two rates of
// allocation to reserves are shares of the net income, 0 to 100 %. Net
// income and carry-forward take either sign. Nothing: the figure is sound.
std::optional<QString> AgFigureRefusal(AgField field, double value);

// The notice shown after leaving EditAG5 with a rate above 50 (the value stays).
std::optional<QString> AgP5Notice(const AgState& s);

// LA, OA, HVA, BG, BGR and, for par-value shares, the number of shares.
// Reserves are allocated only from a positive net income after the loss
// carried forward; the balance-sheet profit always takes the carry-forward
// in, so it is the net income plus the carry-forward less the allocations.
void ComputeAgAppropriation(AgState& s);

// Outcome of a check: messages to show in order, the field that gets the
// focus on failure, and new texts for EditAG10 and EditAG5.
struct AgCheck {
    bool ok = true;
    QStringList messages;
    std::optional<AgField> focus;
    std::optional<QString> textAG10;
    std::optional<QString> textAG5;
};

// The statutory-rate rule of § 58 (2) for p10 (sets p5 to 0 when the whole
// allocation fits).
AgCheck CheckStatutoryRate(AgState& s);

// "Auswertung": share capital above 0, appropriation, statutory rate and
// the 50 % rule of § 58 (2) sentence 3. The table may be shown when ok.
AgCheck CheckAgEvaluation(AgState& s);

// Result table: rows of 4 cells; 20 rows, and one more for a withdrawal
// from reserves. Every figure is its exact value rounded once (so an "="
// row may stand a cent off the rows above it), in whole euros only where
// every figure is whole; the new equity is the old one plus the net income
// less the dividend.
using AgTable = QList<std::array<QString, 4>>;

// Dividend and rate, then the table.
AgTable BuildAgTable(AgState& s);

// A given dividend above the balance-sheet profit: the notice and the
// question whether reserves are to be dissolved.
bool AgOffersDissolution(const AgState& s);
QString AgDividendTooHighMessage();
QString AgDissolutionQuestion();

// "Yes" to the question: the other revenue reserves R are withdrawn as far
// as the dividend D needs them: min(R, D) from a balance-sheet profit BG of 0
// or more, min(R, D - BG) from a balance-sheet loss, which is covered first.
// The withdrawal stands as a row of its own before the balance-sheet
// profit. When BG + withdrawal pays D, D is paid; else the highest rate of
// two decimals it pays is the rate possible: the table pays that rate's
// dividend and shows that rate. Returns the message to show: empty when D
// is paid, else the rate possible or AgNoDividendMessage().
QString ApplyAgDissolution(const AgState& s, AgTable& table);
QString AgNoDividendMessage();
