// The Tipp's search, away from the page's thread: the same module, without a window. The page
// ends this worker when the student stops the search and starts a fresh one for the next.
import createTessaroCore from './tessaro_core.js';

const core = createTessaroCore();

self.addEventListener('message', async ({data}) => {
  let answer;
  try {
    const module = await core;
    answer = module.runHintSearch(data.job);
  } catch (error) {
    // Thrown again outside the promise, so that the page hears it as the worker's error.
    setTimeout(() => { throw error; });
    return;
  }
  self.postMessage({id: data.id, answer});
});
