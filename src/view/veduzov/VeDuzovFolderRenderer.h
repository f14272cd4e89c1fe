#pragma once

#include "helper/component/GenericItemRenderer.h"

class VeDuzovFolderRendererComponent;

// The row host of the bookmark lists: one VeDuzovFolderRendererComponent at full width.
class VeDuzovFolderRenderer : public GenericItemRenderer {
    Q_OBJECT
public:
    explicit VeDuzovFolderRenderer(QWidget* parent = nullptr);
    VeDuzovFolderRendererComponent* row() const { return m_row; }

private:
    VeDuzovFolderRendererComponent* m_row;
};
