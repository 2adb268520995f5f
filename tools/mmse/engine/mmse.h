#pragma once

#include <QString>

#include <array>
#include <optional>

// The Mini Mental Status Evaluation: thirty items, each marked true or false by the examiner.
// The score, the number of items marked true, exists once every item is marked.
namespace mmse {

inline constexpr int ItemCount = 30;

enum class Reponse { Aucune, Vrai, Faux };
using Reponses = std::array<Reponse, ItemCount>;

// The number of items that carry a mark.
int CompterReponses(const Reponses &reponses);
// The number of items marked true, or nothing while an item is still unmarked.
std::optional<int> CalculerScore(const Reponses &reponses);

// What the printed sheet shows about one test.
struct Report
{
    Reponses reponses{};
    QString score;    // the result box's text, as shown
    QString civilite; // "Monsieur ", "Madame " or "Mademoiselle "
    QString prenom;
    QString nom;
    QString date;

    // Title, first name, one space, surname: exactly as typed, nothing trimmed.
    QString nameLine() const;
    QString dateLine() const;
};

// A file name for the sheet saved as PDF, from the patient's name and the date: what was typed
// cannot name another folder, hide the file or carry control characters.
QString proposedPdfName(const QString &nom, const QString &prenom, const QString &date);

} // namespace mmse
