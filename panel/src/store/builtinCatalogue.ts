// The maker's own apps: what the store shows until the worker has sent its listings.
import { deployment } from "../lib/deployment.ts";
import type { Listing } from "../lib/listings.ts";
import { builderPictures, pellaryPictures, pictured, tarnelPictures } from "./builtinPictures.ts";

/** A white drawing on a 64-unit grid, over a ground that shades from top to bottom. */
function icon(top: string, bottom: string, drawing: string): string {
  const svg =
    `<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 64 64">` +
    `<linearGradient id="g" x2="0" y2="1"><stop stop-color="${top}"/><stop offset="1" stop-color="${bottom}"/></linearGradient>` +
    `<rect width="64" height="64" rx="14" fill="url(#g)"/>` +
    `<g fill="none" stroke="#fff" stroke-width="4" stroke-linecap="round" stroke-linejoin="round">${drawing}</g></svg>`;
  return `data:image/svg+xml,${encodeURIComponent(svg)}`;
}

const codingAgents = ["claude-code", "codex"];

export const builtinCatalogue: readonly Listing[] = [
  {
    id: "korvi-platform",
    name: "Korvi platform",
    blurb: "Route your app’s agent runs to compute your users already own.",
    url: deployment.apps.platform,
    category: "Developer",
    kind: "Developer platform",
    developer: "Korvi",
    price: "Free to start",
    featured: true,
    icon: icon("#3a3733", "#141210", `<path d="M22 23l-9 9 9 9M42 23l9 9-9 9"/><path d="M35 19l-6 26" opacity=".6"/>`),
  },
  pictured(
    {
      id: "pellary",
      name: "Pellary",
      blurb: "Your team’s operating system.",
      tagline: "All the work, in one place",
      about:
        "Pellary holds your team’s issues, docs and customer list. Agents work beside you there, on the subscriptions you already have.",
      url: deployment.apps.pellary,
      sites: [`app.${new URL(deployment.apps.pellary).host}`],
      category: "Files & Productivity",
      kind: "Team workspace",
      developer: "Pellary",
      price: "14-day trial",
      runtimes: codingAgents,
      featured: true,
      icon: icon(
        "#8578ff",
        "#5440dc",
        `<path d="M32 15l17 9-17 9-17-9z" fill="#fff"/><path d="M15 33l17 9 17-9" opacity=".8"/><path d="M15 41l17 9 17-9" opacity=".5"/>`,
      ),
    },
    pellaryPictures,
  ),
  pictured(
    {
      id: "tarnel",
      name: "Tarnel",
      blurb: "Turn any browser into an agentic one.",
      tagline: "Put your tabs to work",
      about:
        "Tarnel keeps your tabs in workspaces, with an AI that searches and acts across them. It runs on the agent that is already on this computer.",
      url: deployment.apps.tarnel,
      category: "Files & Productivity",
      kind: "Agentic browser",
      developer: "Tarnel",
      price: "Free",
      runtimes: codingAgents,
      featured: true,
      icon: icon(
        "#22c3ad",
        "#0a8580",
        `<rect x="13" y="16" width="38" height="32" rx="7"/><path d="M32 23q1.5 7.5 9 9-7.5 1.5-9 9-1.5-7.5-9-9 7.5-1.5 9-9z" fill="#fff" stroke-width="1"/>`,
      ),
    },
    tarnelPictures,
  ),
  pictured(
    {
      id: "builder",
      name: "Korvi Build",
      blurb: "Describe an app, and your own AI builds it.",
      about:
        "Say what you want, and Claude Code or Codex writes a real app on this computer, in ~/Korvi. Publish it to the web when it is ready.",
      url: deployment.apps.builder,
      category: "Build",
      kind: "App builder",
      developer: "Korvi",
      price: "Free",
      runtimes: codingAgents,
      featured: true,
      icon: icon(
        "#ffa347",
        "#ec5f2a",
        `<path d="M17 17h10v10H17zM17 37h10v10H17zM37 37h10v10H37z" fill="#fff"/><path d="M42 16v12M36 22h12"/>`,
      ),
    },
    builderPictures,
  ),
];
