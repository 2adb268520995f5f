#pragma once

#include "shell/childwindow.h"
#include "tools/questionnaires/mmse.h"
#include "tools/questionnaires/mmseitem.h"
#include "tools/questionnaires/reportprinter.h"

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
    QLineEdit *m_txtResultat = nullptr;
    QPushButton *m_cmdHelp = nullptr;
    QPushButton *m_command1 = nullptr;

    QGroupBox *m_frame1 = nullptr;
    QLineEdit *m_txtNom = nullptr;
    QLineEdit *m_txtPrenom = nullptr;
    QLineEdit *m_txtDate = nullptr;
    QRadioButton *m_option3 = nullptr;
    QRadioButton *m_option4 = nullptr;
    QRadioButton *m_option5 = nullptr;
    QPushButton *m_command2 = nullptr;
    QPushButton *m_cmdPrint = nullptr;

    QString Civilite;
    PrintChannel m_printChannel;
    FrmImprime *m_imprime = nullptr; // made on the first print, then refilled
};
