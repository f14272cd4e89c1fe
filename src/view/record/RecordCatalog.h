#pragma once

// Registers the client and patient records and the screens they open (gallery, upload,
// upcoming appointments, client education, family member, status) under their names.
class RecordCatalog {
public:
    static void registerScreens();
};
