#include "tools/questionnaires/frmdepend.h"

#include "engine/resulttext.h"
#include "explain/explanationwindows.h"
#include "forms/fonts.h"
#include "forms/forms.h"
#include "forms/shapes.h"
#include "forms/twips.h"
#include "tools/questionnaires/dependtexts.h"
#include "tools/questionnaires/outline.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace {

struct Answer
{
    int points; // also the option's index in its array
    const char *caption;
    int top; // twips, inside the group
};

struct Question
{
    const char *caption;
    QRect frame; // twips
    int optionHeight;
    std::vector<Answer> answers; // top to bottom
    const char *leadInName = nullptr;
    const char *leadIn = nullptr;
    QRect leadInGeometry;
    // A caption that ends a question begun by its lead-in: a screen reader names the group by
    // the whole question instead.
    const char *wholeQuestion = nullptr;
};

const std::vector<Question> &questions()
{
    static const std::vector<Question> list{
        // A round button needs 15 pixels: the lower 13-pixel (195 twips) options of this group
        // would cut its circle. Their tops do not move.
        {"Nombre de cigarettes :",
         {120, 120, 2175, 1095},
         225,
         {{0, "- de 15", 240}, {1, "de 15 à 25", 480}, {2, "plus de 25", 720}}},
        {"Taux de nicotine en mg :",
         {120, 1320, 2175, 1095},
         255,
         {{0, "- de 0.8 mg", 240}, {1, "de 0.8 à 1.5 mg", 480}, {2, "+ de 1.5 mg", 720}}},
        {"Avalez-vous la fumée ?",
         {120, 2520, 2175, 1095},
         255,
         {{0, "jamais", 240}, {1, "parfois", 480}, {2, "toujours", 720}}},
        {"Fumez-vous le matin ?", {120, 3720, 2175, 855}, 255, {{0, "non", 240}, {1, "oui", 480}}},
        {"qui suit le lever ?",
         {120, 4800, 2175, 855},
         255,
         {{0, "non", 240}, {1, "oui", 480}},
         "Label2",
         "... dans la demi-heure",
         {240, 4635, 1695, 255},
         "Fumez-vous dans la demi-heure qui suit le lever ?"},
        // The answer worth a point is on top here.
        {"Laquelle est la meilleure ?",
         {2640, 120, 2175, 1095},
         255,
         {{1, "la première", 360}, {0, "une autre", 600}}},
        {"Malade, fumez-vous au lit ?",
         {2640, 1320, 2175, 1095},
         255,
         {{0, "non", 360}, {1, "oui", 600}}},
        {"fumer si c'est interdit ?",
         {2640, 2685, 2175, 930},
         255,
         {{0, "non", 240}, {1, "oui", 480}},
         "Label3",
         "Est-ce difficile de ne pas",
         {2760, 2520, 1935, 255},
         "Est-ce difficile de ne pas fumer si c'est interdit ?"},
    };
    return list;
}

const QColor Grey(128, 128, 128);

// A question as the record writes it: whole, its last mark after a space that cannot break,
// a colon where the window's caption has none.
QString recordQuestion(const Question &question)
{
    QString text = QString::fromUtf8(question.wholeQuestion ? question.wholeQuestion
                                                            : question.caption);
    if (text.endsWith(QLatin1String(" ?")) || text.endsWith(QLatin1String(" :")))
        text[text.size() - 2] = summary::Space;
    else
        text += summary::Space + QLatin1Char(':');
    return text;
}

// An answer with the decimal comma of the record: "de 0,8 à 1,5 mg".
QString recordAnswer(const char *caption)
{
    static const QRegularExpression point(QStringLiteral("(\\d)\\.(\\d)"));
    return QString::fromUtf8(caption).replace(point, QStringLiteral("\\1,\\2"));
}

} // namespace

FrmDepend::FrmDepend(ExplanationWindows &explanations, QWidget *parent)
    : ChildWindow(QStringLiteral("frmDepend"), QStringLiteral("Dépendance à la nicotine"), parent)
    , m_explanations(explanations)
{
    setClientSizeTwips(5040, 5790);
    QWidget *form = client();

    auto *shapes = new Shapes(form);
    shapes->addLine({2460, 240, 2460, 3600}, Grey, QStringLiteral("Line2"));
    shapes->addLine({2470, 240, 2470, 3600}, Qt::white, QStringLiteral("Line1"));
    outline::add(shapes, {2760, 3840, 1695, 1575}, Qt::white, QStringLiteral("Shape1(0)"));
    outline::add(shapes, {2775, 3840, 1695, 1590}, Grey, QStringLiteral("Shape1(1)"));

    m_score = outline::addScoreBox(form, QStringLiteral("Label1"), 3240, 4200,
                                   fonts::msSansSerif(12));
    m_scoreBox = m_score.box;
    m_explanationButton = forms::helpButton(form, QStringLiteral("cmdHelp(0)"), 4440, 5280,
                                            QStringLiteral("test de Fagerström"));
    connect(m_explanationButton, &QPushButton::clicked, this, [this] {
        m_explanations.write(ExplanationWindows::Window::Info, dependtexts::Fagerstrom);
    });

    QList<QWidget *> tabOrder{m_explanationButton, m_scoreBox};
    const std::vector<Question> &list = questions();
    for (int q = 0; q < int(list.size()); ++q) {
        const Question &question = list[q];
        const int k = q + 1;
        if (question.leadIn) {
            const QRect g = question.leadInGeometry;
            forms::label(form, QString::fromUtf8(question.leadInName),
                         QString::fromUtf8(question.leadIn), g.x(), g.y(), g.width(), g.height());
        }
        auto *frame = new QGroupBox(QString::fromUtf8(question.caption), form);
        frame->setObjectName(QStringLiteral("Frame%1").arg(k));
        if (question.wholeQuestion)
            frame->setAccessibleName(QString::fromUtf8(question.wholeQuestion));
        const QRect f = question.frame;
        frame->setGeometry(twipsRect(f.x(), f.y(), f.width(), f.height()));
        for (const Answer &a : question.answers) {
            const QString name = QStringLiteral("Option%1(%2)").arg(k).arg(a.points);
            QRadioButton *option = forms::option(frame, name, QString::fromUtf8(a.caption), 360,
                                                 a.top, 1695, question.optionHeight);
            // The answer is taken when the option becomes the chosen one, by whatever means:
            // a screen reader's "Toggle" selects it without a click.
            connect(option, &QRadioButton::toggled, this,
                    [this, k, points = a.points](bool checked) {
                        if (checked)
                            answer(k, points);
                    });
            tabOrder.append(option);
        }
    }
    forms::setTabOrder(tabOrder);

    // Start-up: the instructions, the place, and no question answered yet.
    m_explanations.write(ExplanationWindows::Window::Info, dependtexts::Instructions);
    moveTwips(1500, 480);
    m_explanationButton->setFocus(Qt::OtherFocusReason);
}

void FrmDepend::answer(int k, int points)
{
    m_test.repondre(k, qint16(points));
    VerifierReponses();
    emit summaryChanged();
}

std::optional<Summary> FrmDepend::summary() const
{
    const std::optional<int> total = m_test.total();
    if (!total)
        return std::nullopt;
    QStringList lines{summary::line(QStringLiteral("Score"), texteSigne(std::int64_t(*total)),
                                    QStringLiteral("/ 11")),
                      summary::line(QStringLiteral("Lecture"), Fagerstrom::lecture(*total)),
                      QStringLiteral("Réponses") + summary::Space + QLatin1Char(':')};
    const std::vector<Question> &list = questions();
    for (int q = 0; q < int(list.size()); ++q) {
        const std::optional<qint16> points = m_test.reponse(q + 1);
        const Question &question = list[q];
        const auto chosen = std::find_if(question.answers.begin(), question.answers.end(),
                                         [&](const Answer &a) { return a.points == points; });
        if (!points || chosen == question.answers.end())
            return std::nullopt;
        lines.append(QString::number(q + 1) + QStringLiteral(". ") + recordQuestion(question)
                     + QLatin1Char(' ') + recordAnswer(chosen->caption) + QStringLiteral(" (")
                     + QString::number(*points)
                     + (*points > 1 ? QStringLiteral(" points)") : QStringLiteral(" point)")));
    }
    return Summary{QStringLiteral("Test de dépendance à la nicotine (Fagerström)"), lines};
}

void FrmDepend::VerifierReponses()
{
    if (m_test.VerifierReponses())
        CalculerScore();
}

void FrmDepend::CalculerScore()
{
    outline::writeScore(m_score, texteSigne(std::int64_t(m_test.CalculerScore())));
}
