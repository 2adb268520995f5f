#include "tools/nicotine/frmdepend.h"

#include "engine/resulttext.h"
#include "explain/explanationwindows.h"
#include "forms/fonts.h"
#include "forms/forms.h"
#include "forms/outline.h"
#include "forms/shapes.h"
#include "tools/nicotine/dependlayout.h"
#include "tools/nicotine/dependtexts.h"
#include "tools/nicotine/engine/fagerstromreadings.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace {

// What the layout does not say of a question: the points of its answers, top to bottom (an
// answer's points are also its option's index), and the lead-in its caption ends.
struct Question
{
    std::vector<int> points;
    const DesignedControl *leadIn = nullptr;
    // A caption that ends a question begun by its lead-in: a screen reader names the group by
    // the whole question instead.
    const char *wholeQuestion = nullptr;
};

const std::vector<Question> &questions()
{
    static const std::vector<Question> list{
        {{0, 1, 2}},
        {{0, 1, 2}},
        {{0, 1, 2}},
        {{0, 1}},
        {{0, 1}, &dependlayout::LeadIn5, "Fumez-vous dans la demi-heure qui suit le lever ?"},
        {{1, 0}},
        {{0, 1}},
        {{0, 1}, &dependlayout::LeadIn8, "Est-ce difficile de ne pas fumer si c'est interdit ?"},
    };
    return list;
}

const QColor Grey(128, 128, 128);

// A question as the record writes it: whole, its last mark after a space that cannot break,
// a colon where the window's caption has none.
QString recordQuestion(int q)
{
    const char *whole = questions()[q].wholeQuestion;
    QString text = QString::fromUtf8(whole ? whole : dependlayout::Frames[q].caption);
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
    setClientSizeTwips(dependlayout::ClientSize);
    QWidget *form = client();

    auto *shapes = new Shapes(form);
    shapes->addLine(dependlayout::EtchShade, Grey, QStringLiteral("Line2"));
    shapes->addLine(dependlayout::EtchLight, Qt::white, QStringLiteral("Line1"));
    outline::addScorePanel(shapes, dependlayout::ScorePanel);

    m_score = outline::addScoreBox(form, dependlayout::ScoreCaption, fonts::msSansSerif(12));
    m_scoreBox = m_score.box;
    m_explanationButton = forms::helpButton(form, dependlayout::HelpButton,
                                            QStringLiteral("test de Fagerström"));
    connect(m_explanationButton, &QPushButton::clicked, this, [this] {
        m_explanations.write(ExplanationWindows::Window::Info, dependtexts::Fagerstrom);
    });

    QList<QWidget *> tabOrder{m_explanationButton, m_scoreBox};
    const std::vector<Question> &list = questions();
    static_assert(std::size(dependlayout::Frames) == std::size(dependlayout::Answers));
    for (int q = 0; q < int(list.size()); ++q) {
        const Question &question = list[q];
        const int k = q + 1;
        if (question.leadIn)
            forms::label(form, *question.leadIn);
        QGroupBox *frame = forms::frame(form, dependlayout::Frames[q]);
        if (question.wholeQuestion)
            frame->setAccessibleName(QString::fromUtf8(question.wholeQuestion));
        const std::span<const DesignedControl> answers = dependlayout::Answers[q];
        for (std::size_t a = 0; a < answers.size(); ++a) {
            QRadioButton *option = forms::option(frame, answers[a]);
            // The answer is taken when the option becomes the chosen one, by whatever means:
            // a screen reader's "Toggle" selects it without a click.
            connect(option, &QRadioButton::toggled, this,
                    [this, k, points = question.points[a]](bool checked) {
                        if (checked)
                            answer(k, points);
                    });
            tabOrder.append(option);
        }
    }
    forms::setTabOrder(tabOrder);

    // Start-up: the instructions, the place, and no question answered yet.
    m_explanations.write(ExplanationWindows::Window::Info, dependtexts::Instructions);
    moveTwips(dependlayout::Place);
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
    QStringList lines{summary::withReading(summary::line(QStringLiteral("Score"),
                                                         texteSigne(std::int64_t(*total)),
                                                         QStringLiteral("/ 11")),
                                           fagerstromReading(*total)),
                      QStringLiteral("Réponses") + summary::Space + QLatin1Char(':')};
    const std::vector<Question> &list = questions();
    for (int q = 0; q < int(list.size()); ++q) {
        const std::optional<qint16> points = m_test.reponse(q + 1);
        const std::vector<int> &worth = list[q].points;
        const auto chosen = std::find(worth.begin(), worth.end(), points.value_or(-1));
        if (!points || chosen == worth.end())
            return std::nullopt;
        const char *caption = dependlayout::Answers[q][std::size_t(chosen - worth.begin())].caption;
        lines.append(QString::number(q + 1) + QStringLiteral(". ") + recordQuestion(q)
                     + QLatin1Char(' ') + recordAnswer(caption) + QStringLiteral(" (")
                     + QString::number(*points)
                     + (*points > 1 ? QStringLiteral(" points)") : QStringLiteral(" point)")));
    }
    lines += summary::sourceLines(fagerstromSources());
    return Summary{QStringLiteral("Test de dépendance à la nicotine (Fagerström)"), lines};
}

void FrmDepend::VerifierReponses()
{
    if (m_test.VerifierReponses())
        CalculerScore();
}

void FrmDepend::CalculerScore()
{
    const int total = m_test.CalculerScore();
    m_scoreBox->setText(texteSigne(std::int64_t(total)));
    forms::showReading(m_scoreBox, fagerstromReading(total));
}
