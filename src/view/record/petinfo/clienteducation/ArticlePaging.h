#pragma once

class LazyArrayCollection;
namespace toolkit {
class ListView;
}

// The next-page road of the article lists: the list scrolled to its end asks the collection
// for its next page; a failed page gives its number back so that it can be asked again.
class ArticlePaging {
public:
    static void attach(toolkit::ListView* list, LazyArrayCollection* rows);
    static void pageFailed(LazyArrayCollection* rows);
};
