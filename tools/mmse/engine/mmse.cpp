#include "tools/mmse/engine/mmse.h"

#include <QStringList>

#include <algorithm>

namespace mmse {

int CompterReponses(const Reponses &reponses)
{
    return int(std::count_if(reponses.cbegin(), reponses.cend(),
                             [](Reponse r) { return r != Reponse::Aucune; }));
}

std::optional<int> CalculerScore(const Reponses &reponses)
{
    if (CompterReponses(reponses) != ItemCount)
        return std::nullopt;
    return int(std::count(reponses.cbegin(), reponses.cend(), Reponse::Vrai));
}

QString Report::nameLine() const
{
    return civilite + prenom + QLatin1Char(' ') + nom;
}

QString Report::dateLine() const
{
    return QStringLiteral("le ") + date;
}

namespace {

// Characters that no file name may hold on the systems a sheet may be copied to.
bool isForbidden(char32_t c)
{
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate: // a lone half of a pair
    case QChar::Other_NotAssigned:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return c < 0x80 && forbidden.contains(QChar(c));
    }
}

QString cleaned(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (const char32_t c : text.toUcs4())
        result.append(isForbidden(c) ? QString(QLatin1Char('-')) : QString::fromUcs4(&c, 1));
    return result.simplified();
}

} // namespace

QString proposedPdfName(const QString &nom, const QString &prenom, const QString &date)
{
    QStringList parts{QStringLiteral("MMSE")};
    for (const QString &part : {nom, prenom, date}) {
        const QString c = cleaned(part);
        if (!c.isEmpty())
            parts.append(c);
    }
    // Room for the extension within the 255 bytes most file systems allow, whatever the
    // script of the name.
    QString base = parts.join(QLatin1Char(' '));
    while (base.toUtf8().size() > 200)
        base.chop(1);
    if (base.size() > 0 && base.back().isHighSurrogate())
        base.chop(1);
    return base.trimmed() + QStringLiteral(".pdf");
}

} // namespace mmse
