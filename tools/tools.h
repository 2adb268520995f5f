#pragma once

class MDIForm1;

// Registers every tool window with the main window's menu.
void registerTools(MDIForm1 &window);
