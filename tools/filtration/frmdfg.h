#pragma once

#include "forms/childwindow.h"
#include "tools/filtration/engine/assessment.h"
#include "tools/filtration/engine/filtration.h"

#include <array>
#include <optional>

class ExplanationWindows;
class MessageLine;
class QLineEdit;
class QRadioButton;
class RiskGrid;

// The glomerular filtration rate as a laboratory reports it: the CKD-EPI 2009 and 2021 and the
// EKFC estimates, each with its KDIGO stage in words; with the albuminuria, its category and the
// risk of each estimate on KDIGO's grid; with the height and the weight, the body surface and
// the rates de-indexed for dosing. Everything is recomputed at every keystroke and option
// change, and nothing is left beside a value that no longer gives it.
class FrmDFG : public ChildWindow
{
    Q_OBJECT
public:
    explicit FrmDFG(ExplanationWindows &explanations, QWidget *parent = nullptr);

    std::optional<Summary> summary() const override;

    // The equations in the order of the window's rows.
    static constexpr int Equations = 3;

private:
    void recalculate();
    void showResults(const gfr::Estimates *estimates, const gfr::Assessment &assessment);
    gfr::CreatinineUnit unit() const;
    gfr::AlbuminUnit albuminUnit() const;
    gfr::Sex sex() const;

    ExplanationWindows &m_explanations;
    std::array<QLineEdit *, 5> m_fields{};
    QRadioButton *m_manOption = nullptr;
    QRadioButton *m_micromolesOption = nullptr;
    QRadioButton *m_perMillimoleOption = nullptr;
    QLineEdit *m_categoryBox = nullptr;
    QLineEdit *m_surfaceBox = nullptr;
    std::array<QLineEdit *, Equations> m_rateBoxes{};
    std::array<QLineEdit *, Equations> m_stageBoxes{};
    std::array<QLineEdit *, Equations> m_dosingBoxes{};
    std::array<QLineEdit *, Equations> m_wordsBoxes{};
    std::array<QLineEdit *, Equations> m_riskBoxes{};
    QLineEdit *m_agreementBox = nullptr;
    RiskGrid *m_grid = nullptr;
    MessageLine *m_message = nullptr;

    // What the boxes show, for the summary: none while no estimate is shown or while a value
    // typed is told as unusable.
    std::optional<gfr::Estimates> m_estimates;
    gfr::Assessment m_assessment;
};
