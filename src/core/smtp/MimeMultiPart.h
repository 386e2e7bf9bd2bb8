// A container part that writes its children between boundary lines. It does not own
// the parts it is given.
#pragma once

#include "MimePart.h"

#include <QList>

class MimeMultiPart : public MimePart
{
    Q_OBJECT
public:
    enum MultiPartType { Mixed = 0, Digest = 1, Alternative = 2, Related = 3, Report = 4, Signed = 5, Encrypted = 6 };

    explicit MimeMultiPart(MultiPartType type = Related);

    void setMimeType(MultiPartType type);
    MultiPartType getMimeType() const;
    const QList<MimePart *> &getParts() const;
    void addPart(MimePart *part);

    void prepare() override;

protected:
    QList<MimePart *> parts;
    MultiPartType type;
};
