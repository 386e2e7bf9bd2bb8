/*
 * One boolean shared process-wide; the setter writes it, the getter reads it.
 */
#include "TextEditingFlag.h"

namespace {
bool textEditingInProgress = false; // GUI thread only
}

void setTextEditingInProgress(bool inProgress)
{
    textEditingInProgress = inProgress;
}

bool isTextEditingInProgress()
{
    return textEditingInProgress;
}
