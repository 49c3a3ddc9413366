import { render } from "@testing-library/preact";
import { expect, test } from "vitest";
import { stories } from "./stories.ts";

test.each(Object.entries(stories))("%s draws", (_, Story) => {
  expect(render(<Story />).container.firstChild).not.toBeNull();
});
