// What a pager asks of the screen that owns it: the pages, their sizes and filling a page view.
#pragma once

namespace engine {
class RectTransform;
}

namespace Vornex::UI {

class IPageContent;

class IPageScrollContentProvider {
public:
    virtual ~IPageScrollContentProvider() = default;
    virtual int NumberOfPages() const = 0;
    // Creates the page view for a live slot at initialisation.
    virtual IPageContent* InitializePageScroll(int index) = 0;
    // A rectangle whose size gives the page's width (height); for page 0 its position the offset.
    virtual engine::RectTransform* PageContentTransform(int index) = 0;
    // Fills the recycled view with the page and returns it, or returns another view.
    virtual IPageContent* GetPageContent(int index, IPageContent* recycablePageContent) = 0;
    // A glide reached the page (horizontal), or the current page changed (vertical).
    virtual void OnEndSnap(int index) = 0;
};

}  // namespace Vornex::UI
