#pragma once
// Frees held back while a test watches: a block freed meanwhile keeps its
// bytes and stays out of the allocator's hands, so anything written into it
// after it was freed shows when the watch stops.
namespace freed_blocks {

void Watch();
// Frees go to the allocator again, the held blocks too; gives how many of
// them were written after they were freed.
int Stop();

}  // namespace freed_blocks
