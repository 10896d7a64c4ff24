// The message that progress is not being kept, on whichever screen the trouble starts: a full disk, a
// read-only data folder, or a file where the folder should be.
#pragma once

namespace korvo {

class Object;

/// A kept screen that stays hidden while saving works.
void BuildStorageNotice(Object& screen);

}  // namespace korvo
