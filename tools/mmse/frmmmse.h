#pragma once

#include "forms/childwindow.h"
#include "forms/outline.h"
#include "printing/reportprinter.h"
#include "tools/mmse/engine/mmse.h"
#include "tools/mmse/mmseitem.h"

#include <QList>

#include <array>

class ExplanationWindows;
class FrmImprime;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class Shapes;

// The Mini Mental Status Evaluation: thirty items marked "Vrai" or "Faux", the score once all
// are marked, then the patient's identity and the printed sheet. While it is open it uses the
// second explanation window in place of the standard one.
class FrmMMSE : public ChildWindow
{
    Q_OBJECT
public:
    explicit FrmMMSE(ExplanationWindows &explanations, QWidget *parent = nullptr);

    // Where the sheet goes; the system's printer or a PDF file unless told otherwise.
    void setPrintChannel(PrintChannel channel);

    std::optional<Summary> summary() const override;

protected:
    void closing() override;

private:
    void buildTest(QWidget *form);
    void buildIdentity(QWidget *form);

    int CompterReponses() const;
    void CalculerScore();
    void AfficherTest(bool visible);
    void showIdentity();
    void print();
    mmse::Reponses reponses() const;

    ExplanationWindows &m_explanations;
    std::array<mmseitem::Item, mmse::ItemCount> m_items;
    QList<QLabel *> m_instructions;
    QLabel *m_resultCaption = nullptr;
    Shapes *m_shapes = nullptr;
    outline::ScoreBox m_score;
    QLineEdit *m_scoreBox = nullptr;
    std::optional<int> m_computedScore; // the score in the box, once every item is marked
    QPushButton *m_explanationButton = nullptr;
    QPushButton *m_identityButton = nullptr;

    QGroupBox *m_identityGroup = nullptr;
    QLineEdit *m_surnameField = nullptr;
    QLineEdit *m_firstNameField = nullptr;
    QLineEdit *m_dateField = nullptr;
    QRadioButton *m_monsieurOption = nullptr;
    QRadioButton *m_madameOption = nullptr;
    QRadioButton *m_mademoiselleOption = nullptr;
    QPushButton *m_backButton = nullptr;
    QPushButton *m_printButton = nullptr;

    QString Civilite;
    PrintChannel m_printChannel;
    FrmImprime *m_imprime = nullptr; // made on the first print, then refilled
};
