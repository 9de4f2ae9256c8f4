#pragma once
// The help pages: plain HTML files in the folder "help" beside the program,
// one per topic number ("topic26.html"), with "index.html" as the contents
// and "using.html" on using the help. They open in the desktop's viewer;
// a page that is missing gives "Help is not available.".

constexpr int kHelpContents = 0;
constexpr int kHelpIndex = -1;
constexpr int kHelpOnHelp = -2;

// Leaves full screen first. False when the page could not be opened.
bool OpenHelpTopic(int topic);
// The page file of a topic ("help/topic26.html"), relative to the program
// folder; out holds 32 characters.
void HelpPageName(int topic, char* out);
