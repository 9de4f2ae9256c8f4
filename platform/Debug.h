#pragma once

// The one debug-output routine. Lines end in "\n" by the caller's choice;
// outside text only ever enters through "%s".
void DebugPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
void WriteDebugString(const char* text);

// Extra receiver of every debug line (the harness log); null for none.
using DebugSink = void (*)(const char* text);
void SetDebugSink(DebugSink sink);
