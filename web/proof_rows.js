// The three proof columns are three lists, one child per row, so that tests and screen readers
// find each column whole. They scroll as one in their frame; here row i of each gets the height
// of its tallest cell, so that a formula that wraps makes its row grow in all three.

// Rows from `from` on are measured anew; those above kept their contents and their heights.
// `newest`: the newest row is to come into view whatever the frame showed.
function align(columns, from, newest) {
  const lists = [...columns.querySelectorAll('[role="listbox"]')];
  const atBottom = columns.scrollTop + columns.clientHeight >= columns.scrollHeight - 2;
  const rows = Math.max(...lists.map((list) => list.children.length));
  const changed = (list) => [...list.children].slice(from);
  for (const list of lists) for (const row of changed(list)) row.style.height = '';
  const heights = [];
  for (let i = from; i < rows; ++i) {
    heights.push(Math.max(
      ...lists.map((list) => list.children[i]?.getBoundingClientRect().height ?? 0)));
  }
  // Every row gets its height set, fractions too, so that no column drifts from the others.
  for (const list of lists) {
    changed(list).forEach((row, i) => { row.style.height = heights[i] + 'px'; });
  }
  if (atBottom || newest) columns.scrollTop = columns.scrollHeight;
}

// The first row a change touched: one added or removed, or one whose text changed.
function firstRowOf(record, lists) {
  const list = lists.find((candidate) => candidate.contains(record.target));
  if (!list) return 0;
  let node = record.target;
  if (node === list) {
    const before = record.previousSibling;
    return before && before.parentNode === list ? [...list.children].indexOf(before) + 1 : 0;
  }
  while (node.parentNode !== list) node = node.parentNode;
  return Math.max([...list.children].indexOf(node), 0);
}

// Returns showNewest(): after the rows the page is drawing, the frame shows the newest. The
// frame scrolls when the rows are measured, so that the page is laid out once for both.
export function alignProofRows(columns) {
  const lists = [...columns.querySelectorAll('[role="listbox"]')];
  let dirtyFrom = null;  // the first row to measure; null: none queued
  let newestWanted = false;
  const later = (from) => {
    const queued = dirtyFrom !== null;
    dirtyFrom = queued ? Math.min(dirtyFrom, from) : from;
    if (queued) return;
    queueMicrotask(() => {
      const start = dirtyFrom;
      dirtyFrom = null;
      align(columns, start, newestWanted);
      newestWanted = false;
    });
  };
  const watch = new MutationObserver((records) => {
    later(Math.min(...records.map((record) => firstRowOf(record, lists))));
  });
  for (const list of lists) {
    watch.observe(list, {childList: true, characterData: true, subtree: true});
  }
  // A narrower frame wraps more: the rows follow its width.
  let width = columns.clientWidth;
  new ResizeObserver(() => {
    if (columns.clientWidth !== width) { width = columns.clientWidth; later(0); }
  }).observe(columns);
  later(0);
  return {showNewest: () => { newestWanted = true; }};
}
