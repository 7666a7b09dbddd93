#!/usr/bin/env bash
echo "no Windows build yet"
