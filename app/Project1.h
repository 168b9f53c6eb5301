#pragma once

// Creates every window once, in the program's order: splash, viewer, About, search, gallery, music;
// the application owns them.
void CreateForms();
// The same in two steps: the splash, and the windows that stay hidden while it shows.
void CreateSplash();
void CreateHiddenForms();
// The main block: creates the windows and runs the message loop until the main window closes.
int Project1(int argc, char** argv);
