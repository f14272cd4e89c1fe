#pragma once

// Registers the photo gallery, upload, upcoming appointments and client education screens
// under their class names, so that the records open them by name.
class GalleryScreens {
public:
    static void registerScreens();
};
