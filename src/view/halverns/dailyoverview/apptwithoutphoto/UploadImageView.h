#pragma once

#include "helper/gallery/PhotoTurnView.h"

class QLineEdit;

namespace apptwithoutphoto {

// One picked photo of a patient without a site photo: turned as the user wants, given a title
// ("txtTitle") and encoded; the upload button pops handing the photo record (PhotoParamVo)
// back to the photo collection below, Back and Cancel pop without one.
// Data: {subjectInfo: the appointment row, bitmapData: the scaled picture (QImage)}.
class UploadImageView : public PhotoTurnView {
    Q_OBJECT

public:
    explicit UploadImageView(QWidget* parent = nullptr);

    QVariant returnObject() const override { return m_result; }

protected:
    void activate() override;
    void upload() override;

private:
    QLineEdit* m_txtTitle;
    QVariant m_result;
};

} // namespace apptwithoutphoto
