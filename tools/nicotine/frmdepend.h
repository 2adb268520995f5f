#pragma once

#include "forms/childwindow.h"
#include "forms/outline.h"
#include "tools/nicotine/engine/fagerstrom.h"

class ExplanationWindows;
class QLineEdit;
class QPushButton;

// The Fagerström questionnaire: eight groups of options, and the total once all are answered.
class FrmDepend : public ChildWindow
{
    Q_OBJECT
public:
    explicit FrmDepend(ExplanationWindows &explanations, QWidget *parent = nullptr);

    std::optional<Summary> summary() const override;

private:
    void answer(int k, int points);
    void VerifierReponses();
    void CalculerScore();

    ExplanationWindows &m_explanations;
    Fagerstrom m_test;
    outline::ScoreBox m_score;
    QLineEdit *m_scoreBox = nullptr;
    QPushButton *m_explanationButton = nullptr;
};
