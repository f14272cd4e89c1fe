#pragma once

// The reputation screens.
class ReviewCatalog {
public:
    static void registerScreens();
};
