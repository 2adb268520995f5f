#pragma once

#include "engine/reading.h"
#include "forms/childwindow.h"
#include "tools/clearance/engine/clearanceentry.h"

#include <array>

class ExplanationWindows;
class MessageLine;
class QLabel;
class QLineEdit;
class QRadioButton;

// Creatinine clearance after Cockcroft and Gault, recomputed at every keystroke, every sex
// click and every change of the creatinine's unit. The clearance shows only while the three
// values it comes from are in the fields and within their ranges; a field that cannot be used
// is told in the message line.
class FrmClear : public ChildWindow
{
    Q_OBJECT
public:
    explicit FrmClear(ExplanationWindows &explanations, QWidget *parent = nullptr);

    std::optional<Summary> summary() const override;

private:
    void recalculate();
    CreatinineUnit unit() const;
    // The creatinine's caption and its field's name in the unit chosen.
    void nameCreatinineUnit();

    ExplanationWindows &m_explanations;
    std::array<QLineEdit *, 3> m_fields{};
    QLabel *m_creatinineCaption = nullptr;
    QRadioButton *m_micromolesOption = nullptr;
    QRadioButton *m_manOption = nullptr;
    QLineEdit *m_clearanceBox = nullptr;
    MessageLine *m_message = nullptr;
    bool m_homme = true;
    // The last computation, in the unit it was made in, and what its clearance means.
    CreatinineUnit m_unit = CreatinineUnit::MilligramsPerLitre;
    ClearanceEntry m_entry;
    std::optional<Reading> m_reading;
};
