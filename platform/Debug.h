#pragma once

// The one debug-output routine. Lines end in "\n" by the caller's choice;
// outside text only ever enters through "%s". A line is at most 511
// characters.
void DebugPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
void WriteDebugString(const char* text);

// Extra receiver of every debug line (the harness log); null for none.
using DebugSink = void (*)(const char* text);
void SetDebugSink(DebugSink sink);

// Forgets the setting and closes the log, as at the start of a run.
void ResetDebugLog();

// The log file of the current folder.
extern const char kDebugLogName[];   // "DEBUGLOG.TXT"
