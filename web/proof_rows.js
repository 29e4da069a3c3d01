// The three proof columns are three lists, one child per row, so that tests and screen readers
// find each column whole. They scroll as one in their frame; here row i of each gets the height
// of its tallest cell, so that a formula that wraps makes its row grow in all three.

function align(columns) {
  const lists = [...columns.querySelectorAll('[role="listbox"]')];
  const atBottom = columns.scrollTop + columns.clientHeight >= columns.scrollHeight - 2;
  const rows = Math.max(...lists.map((list) => list.children.length));
  for (const list of lists) for (const row of list.children) row.style.height = '';
  const heights = [];
  for (let i = 0; i < rows; ++i) {
    heights.push(Math.max(
      ...lists.map((list) => list.children[i]?.getBoundingClientRect().height ?? 0)));
  }
  // Every row gets its height set, fractions too, so that no column drifts from the others.
  for (const list of lists) {
    [...list.children].forEach((row, i) => { row.style.height = heights[i] + 'px'; });
  }
  if (atBottom) columns.scrollTop = columns.scrollHeight;  // the newest row stays in view
}

export function alignProofRows(columns) {
  let queued = false;
  const later = () => {
    if (queued) return;
    queued = true;
    queueMicrotask(() => { queued = false; align(columns); });
  };
  const watch = new MutationObserver(later);
  for (const list of columns.querySelectorAll('[role="listbox"]')) {
    watch.observe(list, {childList: true, characterData: true, subtree: true});
  }
  // A narrower frame wraps more: the rows follow its width.
  let width = columns.clientWidth;
  new ResizeObserver(() => {
    if (columns.clientWidth !== width) { width = columns.clientWidth; later(); }
  }).observe(columns);
  later();
}
