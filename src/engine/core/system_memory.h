#pragma once

namespace korvel {

// Pixel buffers of a megabyte or more come and go with every screen. By default the C library
// takes each freed one as a sign to keep the next ones in its heap, where they stay resident after
// they are freed; these keep them apart, and return what the heap no longer uses.

// Once, at the start of the program.
void MapLargeBlocksApart();

void ReturnFreeHeapPages();

}  // namespace korvel
