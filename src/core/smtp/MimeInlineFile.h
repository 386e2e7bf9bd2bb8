// A file part meant to be shown inline by mail readers.
#pragma once

#include "MimeFile.h"

class MimeInlineFile : public MimeFile
{
    Q_OBJECT
public:
    explicit MimeInlineFile(QFile *file);

protected:
    void prepare() override;
};
