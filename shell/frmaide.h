#pragma once

#include "shell/childwindow.h"

// The program's help: what each tool computes and how to walk through it with the keyboard,
// and how the two data files are kept up to date.
class FrmAide : public ChildWindow
{
    Q_OBJECT
public:
    explicit FrmAide(QWidget *parent = nullptr);
};
