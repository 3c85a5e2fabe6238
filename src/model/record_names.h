/*
 * Declares the record names in one namespace, grouped by the part of the program that makes the
 * records: the attribute reader, type resolution and the rules, and the package. Each constant's
 * text is its identifier, except NoStd, whose text is in lower case with an underscore.
 */
#pragma once
// The names of attribute records. Every rule that makes, finds or compares a record names it through
// these constants, so that a misspelt name does not compile. Each is an InternedText of static
// storage: a record made from one costs no pool lookup.

#include "model/interned_text.h"

namespace record {

// Made by the attribute reader from the source attributes.
inline constexpr InternedText UnionContentName = InternedText::constant<"UnionContentName">();
inline constexpr InternedText TableHeader = InternedText::constant<"TableHeader">();
inline constexpr InternedText CopyFrom = InternedText::constant<"CopyFrom">();
inline constexpr InternedText ReadOnly = InternedText::constant<"ReadOnly">();
inline constexpr InternedText Hidden = InternedText::constant<"Hidden">();
inline constexpr InternedText Default = InternedText::constant<"Default">();
inline constexpr InternedText TimeInterval = InternedText::constant<"TimeInterval">();
inline constexpr InternedText Unordered = InternedText::constant<"Unordered">();
inline constexpr InternedText Unique = InternedText::constant<"Unique">();
inline constexpr InternedText Cacheable = InternedText::constant<"Cacheable">();
inline constexpr InternedText Request = InternedText::constant<"Request">();
inline constexpr InternedText Response = InternedText::constant<"Response">();
inline constexpr InternedText SubscriptionRequest = InternedText::constant<"SubscriptionRequest">();
inline constexpr InternedText SubscriptionData = InternedText::constant<"SubscriptionData">();
inline constexpr InternedText FunctionDataSchema = InternedText::constant<"FunctionDataSchema">();
inline constexpr InternedText EndpointServer = InternedText::constant<"EndpointServer">();
inline constexpr InternedText ProtocolSchema = InternedText::constant<"ProtocolSchema">();
inline constexpr InternedText BaseObjects = InternedText::constant<"BaseObjects">();
inline constexpr InternedText ProtocolConformance = InternedText::constant<"ProtocolConformance">();
inline constexpr InternedText NextRequest = InternedText::constant<"NextRequest">();
inline constexpr InternedText NextResponse = InternedText::constant<"NextResponse">();
inline constexpr InternedText DateOnly = InternedText::constant<"DateOnly">();
inline constexpr InternedText FormattedText = InternedText::constant<"FormattedText">();
inline constexpr InternedText EnumValues = InternedText::constant<"EnumValues">();
inline constexpr InternedText EnumSource = InternedText::constant<"EnumSource">();
inline constexpr InternedText StringResources = InternedText::constant<"StringResources">();
inline constexpr InternedText Permissions = InternedText::constant<"Permissions">();
inline constexpr InternedText DeviceType = InternedText::constant<"DeviceType">();
inline constexpr InternedText VirtualDevice = InternedText::constant<"VirtualDevice">();
inline constexpr InternedText ForeignTypeSchema = InternedText::constant<"ForeignTypeSchema">();
inline constexpr InternedText Chart = InternedText::constant<"Chart">();
inline constexpr InternedText ChartChannel = InternedText::constant<"ChartChannel">();
inline constexpr InternedText ChartScale = InternedText::constant<"ChartScale">();
// The bounds come as distinct names for minimum and maximum, so a rule that checks both looks up
// each one separately.
inline constexpr InternedText NumberMin = InternedText::constant<"NumberMin">();
inline constexpr InternedText NumberMax = InternedText::constant<"NumberMax">();
inline constexpr InternedText SizeMin = InternedText::constant<"SizeMin">();
inline constexpr InternedText SizeMax = InternedText::constant<"SizeMax">();
inline constexpr InternedText MinLengthAbs = InternedText::constant<"MinLengthAbs">();
inline constexpr InternedText MaxLengthAbs = InternedText::constant<"MaxLengthAbs">();

// Made by type resolution and the rules.
inline constexpr InternedText NumberType = InternedText::constant<"NumberType">();
inline constexpr InternedText NumberStep = InternedText::constant<"NumberStep">();
inline constexpr InternedText Fixed = InternedText::constant<"Fixed">();
inline constexpr InternedText Nullable = InternedText::constant<"Nullable">();
inline constexpr InternedText FullyQualifiedName = InternedText::constant<"FullyQualifiedName">();
inline constexpr InternedText KestrionProtocol = InternedText::constant<"KestrionProtocol">();
inline constexpr InternedText KestrionData = InternedText::constant<"KestrionData">();

// Package records.
inline constexpr InternedText NoStd = InternedText::constant<"no_std">();
inline constexpr InternedText DefaultLocale = InternedText::constant<"DefaultLocale">();
inline constexpr InternedText TypesOnly = InternedText::constant<"TypesOnly">();

}  // namespace record
