// The page's end of the bridge. The program wraps this in a function that is given `key`.
// Both ways go over the panel's own scheme, so the program's process never has to run script of its own.
const calls = `${location.origin}/.bridge/call`;
const waits = `${location.origin}/.bridge/events`;
const handlers = new Map();
// A late event meant for the page before a reload must not find a handler here.
const page = crypto.getRandomValues(new Uint32Array(1))[0];
let listeners = 0;
let waiting = false;

async function send(address, body) {
  let answer;
  let text;
  try {
    answer = await fetch(address, { method: "POST", body, cache: "no-store" });
    text = await answer.text();
  } catch (failure) {
    throw failure.message;
  }
  if (!answer.ok) throw text;
  return text;
}

// The panel subscribes to many events at once as it starts, and each answer cost the page a turn before the ones that
// it waited for: the subscriptions made in one go travel in one request, which leaves before any later call.
let together = null;

function sendTogether() {
  if (!together) return;
  const queued = together;
  together = null;
  const texts = queued.map(({ call }) => JSON.stringify(call));
  send(calls, key + JSON.stringify(texts))
    .then(JSON.parse)
    .then(
      (outcomes) =>
        queued.forEach((call, index) => {
          const outcome = outcomes[index];
          if ("ok" in outcome) call.answered(outcome.ok);
          else call.failed(outcome.error);
        }),
      (failure) => {
        for (const call of queued) call.failed(failure);
      },
    );
}

function invokeTogether(name, args) {
  return new Promise((answered, failed) => {
    if (!together) {
      together = [];
      queueMicrotask(sendTogether);
    }
    together.push({ call: { name, arguments: args }, answered, failed });
  });
}

async function invoke(name, args = {}) {
  sendTogether();
  const isBytes = args instanceof ArrayBuffer || ArrayBuffer.isView(args);
  const call = isBytes ? { name } : { name, arguments: args ?? {} };
  return JSON.parse(await send(calls, key + JSON.stringify(call)));
}

// One request stays open for the events; each answer is a batch of them in order, and the next is asked for when
// the page has taken it in.
async function wait() {
  for (;;) {
    let batch;
    try {
      const answer = await fetch(waits, { method: "POST", body: key, cache: "no-store" });
      if (!answer.ok) return;
      batch = await answer.json();
    } catch {
      // The page is going, or its request was cut short.
      await new Promise((again) => setTimeout(again, 100));
      continue;
    }
    for (const [listener, payload] of batch) {
      try {
        handlers.get(listener)?.(payload);
      } catch (failure) {
        reportError(failure);
      }
    }
  }
}

async function on(event, handler) {
  const listener = `${page}.${++listeners}`;
  handlers.set(listener, handler);
  await invokeTogether("plugin:event|listen", { event, listener });
  if (!waiting) {
    waiting = true;
    wait();
  }
  return async () => {
    if (handlers.delete(listener)) await invokeTogether("plugin:event|unlisten", { listener });
  };
}

Object.defineProperty(window, "korvi", { value: Object.freeze({ invoke, on }) });
