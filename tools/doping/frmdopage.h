#pragma once

#include "forms/childwindow.h"
#include "tools/doping/engine/dopinglist.h"

#include <QPointer>

#include <memory>

class ExplanationWindows;
class QLabel;
class QListView;
class SubstancesBox;

// Medicines that contain doping substances: pick a medicine in the list, read its substances.
// The list comes from DOPAGE.TXT, read afresh each time the window opens.
class FrmDopage : public ChildWindow
{
    Q_OBJECT
public:
    // The data file is looked for in the given folder (the program's own by default).
    explicit FrmDopage(ExplanationWindows &explanations, const QString &dataDirectory = {});

    std::optional<Summary> summary() const override;

protected:
    // The justification notes belong to this window and go with it.
    void closing() override;

private:
    void showSubstances();

    QPointer<ExplanationWindows> m_explanations;
    // Shared with the list model, which may outlive the window's own members by a moment.
    std::shared_ptr<const DopingList> m_list;
    QListView *m_medicines = nullptr;
    SubstancesBox *m_substances = nullptr;
    QLabel *m_update = nullptr;
};
