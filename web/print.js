// The page that a proof document is printed from: the window hands it the document's HTML,
// which it shows with the document's own style and title.
window.showDocument = (html) => {
  const documentToShow = new DOMParser().parseFromString(html, 'text/html');
  document.title = documentToShow.title;
  for (const style of documentToShow.querySelectorAll('style')) {
    const own = document.createElement('style');
    own.textContent = style.textContent;
    document.head.append(own);
  }
  document.body.replaceChildren(...documentToShow.body.childNodes);
};
