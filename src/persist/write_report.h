// The one-line report of a file that could not be written, shown on screen for a few seconds
// while the game goes on.
#pragma once

// Remembers the failure ("NOT SAVED" and the file's name) and prints one line on stderr.
void noteFailedWrite(const char* path);

// The line to show, or nullptr when there is none; counted down by each shown frame.
const char* writeReportText();
void advanceWriteReport();
void clearWriteReport();
