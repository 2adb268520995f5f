#pragma once

#include "tools/mmse/engine/mmse.h"
#include "tools/mmse/mmseitem.h"

#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;
class QPicture;

// The printed sheet of a test: the whole test in black on white under a heading naming the
// patient and the date. It is never shown; it is filled and drawn onto the printer.
class FrmImprime : public QWidget
{
    Q_OBJECT
public:
    // A window of its own that goes with its owner.
    explicit FrmImprime(QWidget *owner);
    ~FrmImprime() override;

    // Every value of the sheet is overwritten, so nothing of an earlier report remains.
    void fill(const mmse::Report &report);

    // The sheet as drawing commands, so that its text stays text on paper.
    QPicture page();
    // The size of the sheet in pixels of the layout (15 twips a pixel).
    QSize pageSize() const;

private:
    std::array<mmseitem::Item, mmse::ItemCount> m_items;
    QLabel *m_nameLabel = nullptr;
    QLabel *m_dateLabel = nullptr;
    QLineEdit *m_scoreBox = nullptr;
};
