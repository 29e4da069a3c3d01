// The Tipp's search, away from the page's thread: the same module, without a window. The page
// ends this worker when the student stops the search and starts a fresh one for the next.
import createTessaroCore from './tessaro_core.js';

const core = createTessaroCore();

self.addEventListener('message', async ({data}) => {
  const module = await core;
  self.postMessage({id: data.id, answer: module.runHintSearch(data.job)});
});
