#pragma once
// The names of attribute records. Every rule that makes, finds or compares a record names it through
// these constants, so that a misspelt name does not compile.

#include <string_view>

namespace record {

// Made by the attribute reader from the source attributes.
inline constexpr std::string_view UnionContentName = "UnionContentName";
inline constexpr std::string_view TableHeader = "TableHeader";
inline constexpr std::string_view CopyFrom = "CopyFrom";
inline constexpr std::string_view ReadOnly = "ReadOnly";
inline constexpr std::string_view Hidden = "Hidden";
inline constexpr std::string_view Default = "Default";
inline constexpr std::string_view TimeInterval = "TimeInterval";
inline constexpr std::string_view Unordered = "Unordered";
inline constexpr std::string_view Unique = "Unique";
inline constexpr std::string_view Cacheable = "Cacheable";
inline constexpr std::string_view Request = "Request";
inline constexpr std::string_view Response = "Response";
inline constexpr std::string_view SubscriptionRequest = "SubscriptionRequest";
inline constexpr std::string_view SubscriptionData = "SubscriptionData";
inline constexpr std::string_view FunctionDataSchema = "FunctionDataSchema";
inline constexpr std::string_view EndpointServer = "EndpointServer";
inline constexpr std::string_view ProtocolSchema = "ProtocolSchema";
inline constexpr std::string_view BaseObjects = "BaseObjects";
inline constexpr std::string_view ProtocolConformance = "ProtocolConformance";
inline constexpr std::string_view NextRequest = "NextRequest";
inline constexpr std::string_view NextResponse = "NextResponse";
inline constexpr std::string_view DateOnly = "DateOnly";
inline constexpr std::string_view FormattedText = "FormattedText";
inline constexpr std::string_view EnumValues = "EnumValues";
inline constexpr std::string_view EnumSource = "EnumSource";
inline constexpr std::string_view StringResources = "StringResources";
inline constexpr std::string_view Permissions = "Permissions";
inline constexpr std::string_view DeviceType = "DeviceType";
inline constexpr std::string_view VirtualDevice = "VirtualDevice";
inline constexpr std::string_view ForeignTypeSchema = "ForeignTypeSchema";
inline constexpr std::string_view Chart = "Chart";
inline constexpr std::string_view ChartChannel = "ChartChannel";
inline constexpr std::string_view ChartScale = "ChartScale";
inline constexpr std::string_view NumberMin = "NumberMin";
inline constexpr std::string_view NumberMax = "NumberMax";
inline constexpr std::string_view SizeMin = "SizeMin";
inline constexpr std::string_view SizeMax = "SizeMax";
inline constexpr std::string_view MinLengthAbs = "MinLengthAbs";
inline constexpr std::string_view MaxLengthAbs = "MaxLengthAbs";

// Made by type resolution and the rules.
inline constexpr std::string_view NumberType = "NumberType";
inline constexpr std::string_view NumberStep = "NumberStep";
inline constexpr std::string_view Fixed = "Fixed";
inline constexpr std::string_view Nullable = "Nullable";
inline constexpr std::string_view FullyQualifiedName = "FullyQualifiedName";
inline constexpr std::string_view KestrionProtocol = "KestrionProtocol";
inline constexpr std::string_view KestrionData = "KestrionData";

// Package records.
inline constexpr std::string_view NoStd = "no_std";
inline constexpr std::string_view DefaultLocale = "DefaultLocale";
inline constexpr std::string_view TypesOnly = "TypesOnly";

}  // namespace record
